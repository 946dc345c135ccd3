#pragma once

#include <QObject>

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
