#include <QApplication>

#include "Logging.h"

int main(int argc, char* argv[])
{
    qInstallMessageHandler(fileMessageHandler);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Corvane assistant");
    return 0;
}
