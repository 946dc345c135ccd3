#pragma once

#include <QDate>
#include <QObject>

// The month as the settings file stamps it: the year's last two digits times
// 100 plus the month (April 2012 is 1204).
int MonthStamp(const QDate& date);

// Hints for the whole program: shown for 6 seconds, or not at all once the
// settings turn them off.
class HintPolicy : public QObject {
public:
    using QObject::QObject;
    void setHintsOff(bool off) { m_off = off; }
    bool hintsOff() const { return m_off; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_off = false;
};
