#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The note shown before a copy when it is due: not every program pastes the
// font along with the characters.
class TWarningBox : public QDialog {
    Q_OBJECT

public:
    explicit TWarningBox(QWidget* parent = nullptr);

    // Ticked "Don't show this warning box again": for the rest of the run.
    bool silenced() const;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QCheckBox* NoWarningBox;
    QPushButton* OKBtn;

protected:
    void showEvent(QShowEvent* event) override;
};
