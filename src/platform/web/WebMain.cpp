// The program's entry in a browser page. The page's script has mounted the persistent storage
// and the assets before this runs (page/storage.js); here the canvas and the frame loop become
// the page's.
#include "app/App.h"
#include "engine/Application.h"
#include "platform/web/BrowserFrameLoop.h"

int main(int argc, char** argv) {
    // The page's canvas is the display, and its animation frames drive the loop.
    engine::Application::DeclareDisplay();
    engine::Application::SetFrameLoop(platform::BrowserFrameLoop::Run);
    return app::RunMain(argc, argv);
}
