/*
 * Starts the application with the command-line arguments; the exit status is 0 whenever run
 * returns.
 */
#include "app/startup.hpp"

int main(int argc, char** argv) {
    tarnwell::run(argc, argv);
    return 0;
}
