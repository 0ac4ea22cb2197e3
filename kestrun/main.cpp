#include "shell/startup.h"

#include "shell/ruvapplication.h"

int main(int argc, char **argv)
{
    RuvApplication app(argc, argv);
    Q_INIT_RESOURCE(images);  // the pictures live in the console's static library
    return runConsole(app);
}
