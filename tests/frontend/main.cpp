/*
 * Hands the command line to the widget test runner and returns its exit code.
 */
#include "qt_driver.h"

int main(int argc, char** argv)
{
    return runWidgetTests(argc, argv);
}
