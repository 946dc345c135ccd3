#include "messages/WriteError.h"

#include <QCoreApplication>

QString WriteError(const QString& path, const QString& reason)
{
    if (reason.isEmpty())
        return QCoreApplication::translate("WriteError", "Unable to write to %1").arg(path);
    // Both at once: a path with "%2" in it stays as it is.
    return QCoreApplication::translate("WriteError", "Unable to write to %1: %2").arg(path, reason);
}
