// The yardstick for bench/startup: the least a Qt widget program does to put
// a window with some text and a button on the screen, built with the same
// compiler, flags and Qt as the program measured against it.
// usage: bare_window [WIDTHxHEIGHT]  (the window's size: the image Qt draws
// it into grows with it, so the comparison gives both windows one size)
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello")));
    layout->addWidget(new QPushButton(QStringLiteral("&Close")));
    const QStringList size = QApplication::arguments().value(1).split(u'x');
    if (size.size() == 2)
        window.resize(size[0].toInt(), size[1].toInt());
    window.show();
    return QApplication::exec();
}
