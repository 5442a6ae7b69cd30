/*
 * Encodes a surface to PNG through an SDL stream whose callbacks fill a string, then hands the
 * finished bytes to WriteOutputFile. The string lives on the stack of `Encode` and the stream just
 * points at it, so the stream must not be used after `Encode` returns. A failed encoding never
 * touches the target file.
 */
#include "engine/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/OutputFile.h"

namespace engine {
namespace {

// An SDL stream that collects what is written into a growing string.
struct MemoryStream {
    std::string bytes;
    std::size_t position = 0;

    static MemoryStream& Of(SDL_RWops* stream) { return *static_cast<MemoryStream*>(stream->hidden.unknown.data1); }

    static size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
        MemoryStream& self = Of(stream);
        const std::size_t length = size * count;
        // Bytes inside the string are overwritten and the rest extends it: 10 bytes at position 30
        // of 33 give a length of 40. After a seek past the end, resize fills the gap with zeros.
        if (self.position + length > self.bytes.size()) self.bytes.resize(self.position + length);
        std::copy_n(static_cast<const char*>(data), length, self.bytes.begin() + static_cast<std::ptrdiff_t>(self.position));
        self.position += length;
        return count;
    }
    static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
        MemoryStream& self = Of(stream);
        const Sint64 origin = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(self.position) : static_cast<Sint64>(self.bytes.size());
        const Sint64 target = origin + offset;
        if (target < 0) return -1;
        self.position = static_cast<std::size_t>(target);
        return target;
    }
    static Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).bytes.size()); }
    // The stream is for writing; 0 tells SDL that nothing was read.
    static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
    static int Close(SDL_RWops* stream) {
        SDL_FreeRW(stream);
        return 0;
    }
};

}  // namespace

std::optional<std::string> PngFile::Encode(SDL_Surface* surface) {
    if (surface == nullptr) return std::nullopt;
    MemoryStream memory;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        Log::Error(std::string("PNG: cannot make a stream: ") + SDL_GetError());
        return std::nullopt;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = MemoryStream::Size;
    stream->seek = MemoryStream::Seek;
    stream->read = MemoryStream::Read;
    stream->write = MemoryStream::Write;
    stream->close = MemoryStream::Close;
    stream->hidden.unknown.data1 = &memory;
    // The final 1 asks SDL_image to close the stream, so it is not freed here.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0 || memory.bytes.empty()) {
        Log::Error(std::string("PNG: cannot encode: ") + IMG_GetError());
        return std::nullopt;
    }
    // A member is not moved implicitly on return, so without std::move the encoded picture would
    // be copied.
    return std::move(memory.bytes);
}

bool PngFile::Write(SDL_Surface* surface, const std::filesystem::path& path) {
    auto bytes = Encode(surface);
    return bytes && WriteOutputFile(path, *bytes);
}

}  // namespace engine
