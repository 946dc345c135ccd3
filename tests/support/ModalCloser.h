#pragma once

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the modal dialogs that open while it lives: records each one's
// object name, lets answer() act on it, and closes it if it is still open.
class ModalCloser : public QObject {
public:
    explicit ModalCloser(std::function<void(QDialog*)> answer = {})
        : m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_last)
                return;
            m_last = dialog;
            seen.append(dialog->objectName());
            if (m_answer)
                m_answer(dialog);
            if (dialog->isVisible())
                dialog->reject();
            m_last = nullptr;
        });
        m_timer.start(10);
    }

    QStringList seen;

private:
    QTimer m_timer;
    std::function<void(QDialog*)> m_answer;
    QDialog* m_last = nullptr;
};

// Closes a modal dialog when the callback that answers it returns, if it is
// still open: a failed check returns from the callback early, and the dialog
// must not then wait for an answer that never comes.
class CloseOnReturn {
public:
    explicit CloseOnReturn(QDialog* dialog)
        : m_dialog(dialog)
    {
    }
    ~CloseOnReturn()
    {
        if (m_dialog->isVisible())
            m_dialog->reject();
    }
    CloseOnReturn(const CloseOnReturn&) = delete;
    CloseOnReturn& operator=(const CloseOnReturn&) = delete;

private:
    QDialog* m_dialog;
};
