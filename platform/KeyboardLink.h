#pragma once

#include <functional>

class QLabel;

// Makes a label that opens a page when clicked reachable from the keyboard
// too: Tab stops on it, a focus frame shows it, and Enter or Space follows
// it. The mouse click stays the label owner's.
void MakeKeyboardLink(QLabel* label, std::function<void()> follow);
