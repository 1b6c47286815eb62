// A minimal start-up: the shell with its plug-ins on the embedded page, no app commands yet.

#include <cstdlib>
#include <iostream>
#include <memory>

#include "shell/builder.hpp"
#include "shell/gtk/opener_plugin.hpp"
#include "shell/http_plugin.hpp"
#include "shell/store_plugin.hpp"

int main(int argc, char** argv) {
    using namespace tarnwell::shell;
    auto context = make_generated_context();
    if (!context) {
        std::cerr << "could not build the application context: " << context.error() << '\n';
        return 101;
    }
    Builder builder;
    builder.plugin(std::make_unique<HttpPlugin>())
        .plugin(std::make_unique<gtk::OpenerPlugin>())
        .plugin(std::make_unique<StorePlugin>());
    if (auto ran = builder.run(std::move(*context), argc, argv); !ran) {
        std::cerr << "error while running the application: " << ran.error() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
