/*
 * Defines the hub instance and a data-folder lookup that logs both the preferred and the actual
 * path.
 */
#include "PUBComClass.h"

#include <QDebug>

#include "Logging.h"

PUBComClass g_pubCom;

QString PUBComClass::dataFolderPath()
{
    qDebug().noquote() << "dataPath: " + preferredDataFolderPath();
    const QString path = ::dataFolderPath();
    if (!path.isNull())
        qDebug().noquote() << "UserDataPath: " + path;
    return path;
}
