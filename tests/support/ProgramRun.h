#pragma once

#include "ModalCloser.h"

#include "app/Program.h"

#include <QtTest>

#include <functional>
#include <memory>

// For tests of the whole program: starts it as the program entry does (its
// start-up runs at the first activation), answering the start-up's modal
// dialogs with answer, and closes it as the user would.
class ProgramRun {
protected:
    void start(Desktop& desktop, std::function<void(QDialog*)> answer = {})
    {
        program = std::make_unique<Program>(desktop);
        closer = std::make_unique<ModalCloser>(std::move(answer));
        program->Form1.show();
        QVERIFY(QTest::qWaitForWindowActive(&program->Form1));
    }
    void stop()
    {
        program->Form1.close();
        closer.reset();
        program.reset();
    }

    std::unique_ptr<Program> program;
    std::unique_ptr<ModalCloser> closer;
};
