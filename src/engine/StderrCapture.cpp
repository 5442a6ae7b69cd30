/*
 * Redirects the standard error descriptor into a temporary file, then restores it and returns the
 * file's text.
 */
#include "engine/StderrCapture.h"

#include <unistd.h>

#include "engine/Log.h"

namespace engine {

StderrCapture::StderrCapture() {
    // The log's terminal stream is made before standard error is taken away from it.
    Log::LastSequence();
    // Text buffered earlier still goes to the old destination.
    std::fflush(stderr);
    _caught = std::tmpfile();
    if (_caught == nullptr) return;
    _saved = dup(STDERR_FILENO);
    if (_saved < 0 || dup2(fileno(_caught), STDERR_FILENO) < 0) {
        if (_saved >= 0) close(_saved);
        _saved = -1;
        std::fclose(_caught);
        _caught = nullptr;
    }
}

StderrCapture::~StderrCapture() { Release(); }

std::string StderrCapture::Release() {
    // A null _caught marks a failed or finished capture, so the destructor may follow an explicit
    // Release.
    if (_caught == nullptr) return {};
    // Buffered text must reach the file before the descriptor is switched back.
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    close(_saved);
    _saved = -1;
    std::string text;
    std::rewind(_caught);
    char buffer[1024];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, _caught)) > 0;) text.append(buffer, read);
    std::fclose(_caught);
    _caught = nullptr;
    return text;
}

}  // namespace engine
