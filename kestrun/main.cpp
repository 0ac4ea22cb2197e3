#include "shell/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(images);  // the pictures live in the console's static library
    bool chinese = false;
    if (const int failed = prepareConsole(app, &chinese))
        return failed;
    // The main window and the event loop come with the window frame.
    return 0;
}
