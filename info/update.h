#pragma once

#include <QDialog>

class Desktop;
class QLabel;
class QPushButton;

// The update offer shown at start-up once the reminder period has passed.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    TForm4(Desktop& desktop, QWidget* mainWindow, QWidget* input);

    // Set by "Stop Showing This Message"; the start-up clears and reads it.
    bool StopUpdateRequested = false;

    QLabel* Image1;
    QLabel* StaticText4;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText5;
    QPushButton* StopUpdateCheck;
    QPushButton* CheckUpdate;
    QPushButton* NoUpdate;

public slots:
    void CheckUpdateClick();
    void NoUpdateClick();
    void StopUpdateCheckClick();

protected:
    bool event(QEvent* event) override;

private:
    Desktop& m_desktop;
    QWidget* m_mainWindow;
    QWidget* m_input;
};
