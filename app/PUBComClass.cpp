/*
 * Defines the process-wide g_pubCom and its data-folder lookup, which logs the common
 * application-data folder and, when it exists, the resulting folder.
 */
#include "PUBComClass.h"

#include <QDebug>

#include "Logging.h"
#include "paths.h"

PUBComClass g_pubCom;

QString PUBComClass::dataFolderPath()
{
    qDebug().noquote() << "dataPath: " + QString::fromStdString(platform::commonAppDataFolder());
    const QString path = ::dataFolderPath();
    if (!path.isNull())
        qDebug().noquote() << "UserDataPath: " + path;
    return path;
}
