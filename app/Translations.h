#pragma once

class QCoreApplication;

// Puts the program's texts (the windows', strivo-setup's) into the language
// of the user's locale where the program carries a translation for it, with
// Qt's own texts (standard buttons, file dialogs) in the same language;
// English otherwise.
void InstallTranslations(QCoreApplication& application);
