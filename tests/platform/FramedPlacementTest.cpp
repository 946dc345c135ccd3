// Dialogs and message boxes stand at their offsets from the main window,
// measured on the frames, under a window manager that draws frames.
#include "platform/Desktop.h"
#include "platform/Placement.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// Framed once the window manager's frame is known around the client area.
bool framed(const QWidget* window)
{
    return window->isVisible() && window->windowHandle() && window->windowHandle()->frameMargins().top() > 0;
}

// The frame's corner as the X server has it.
QPoint frameCorner(const QWidget* window)
{
    const QMargins margins = window->windowHandle()->frameMargins();
    return window->geometry().topLeft() - QPoint(margins.left(), margins.top());
}

class OffsetDialog : public QDialog {
public:
    OffsetDialog(QWidget* main, QPoint offset)
        : QDialog(main)
        , m_main(main)
        , m_offset(offset)
    {
        resize(300, 200);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        placeBeside(this, m_main, m_offset);
    }

private:
    QWidget* m_main;
    QPoint m_offset;
};

}  // namespace

class TestFramedPlacement : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (QGuiApplication::platformName() != u"xcb")
            QSKIP("needs an X server with a window manager (with_window_manager.sh)");
        main = std::make_unique<QMainWindow>();
        main->resize(500, 300);
        main->show();
        QTRY_VERIFY(framed(main.get()));
        moveMain(QPoint(150, 120));
        main->activateWindow();
        QTRY_VERIFY(main->isActiveWindow());
    }
    void cleanup() { main.reset(); }

    void warningBoxAtItsOffset()
    {
        SystemDesktop desktop;
        const QPoint corner = frameCorner(main.get()) + QPoint(100, 100);
        QString title;
        QPoint seen;
        answerWhenFramed([&](QWidget* box) {
            title = box->windowTitle();
            seen = frameCorner(box);
        });
        desktop.warning(QStringLiteral("The folder is missing."), corner);
        QCOMPARE(title, QStringLiteral("Warning"));
        QCOMPARE(seen, corner);
    }

    void dialogAtItsOffsetFromTheFirstShowing()
    {
        OffsetDialog dialog(main.get(), QPoint(80, 100));
        for (const QPoint mainAt : {QPoint(150, 120), QPoint(40, 300)}) {
            moveMain(mainAt);
            dialog.show();
            QTRY_VERIFY(framed(&dialog));
            QTRY_COMPARE(frameCorner(&dialog), frameCorner(main.get()) + QPoint(80, 100));
            dialog.hide();
        }
    }

private:
    void moveMain(QPoint clientCorner)
    {
        main->setGeometry(QRect(clientCorner, main->size()));
        QTRY_COMPARE(main->geometry().topLeft(), clientCorner);
    }
    // Looks at the modal window once it is framed and steady, then closes it.
    void answerWhenFramed(const std::function<void(QWidget*)>& look)
    {
        auto* timer = new QTimer(this);
        auto last = std::make_shared<QRect>();
        auto ticks = std::make_shared<int>(0);
        connect(timer, &QTimer::timeout, this, [timer, look, last, ticks] {
            QWidget* modal = QApplication::activeModalWidget();
            const bool late = ++*ticks > 50;  // answered anyway: a failure, not a hang
            if (!late && (!modal || !framed(modal)))
                return;
            if (!late && modal->geometry() != *last) {  // steady for one more tick
                *last = modal->geometry();
                return;
            }
            if (!modal)
                return;
            look(modal);
            timer->deleteLater();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->accept();
        });
        timer->start(300);
    }

    std::unique_ptr<QMainWindow> main;
};

QTEST_MAIN(TestFramedPlacement)
#include "FramedPlacementTest.moc"
