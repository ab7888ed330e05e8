/*
 * Pulls stereo float samples out of MP3 bytes in memory through mpg123. Each decoder owns one
 * Stream, which holds the read position and the mpg123 handle, and mpg123 calls back into it for
 * bytes and seeks. The constructor sets format and reader before it opens the handle, since
 * opening already reads through them.
 */
#include "engine/audio/mp3_decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace engine {

// Presents bytes in memory to mpg123 as a file.
struct Mp3Decoder::Stream {
  explicit Stream(std::string_view mp3) : bytes(mp3) {}
  ~Stream() { mpg123_delete(handle); }

  static mpg123_ssize_t Read(void* self, void* out, size_t size) {
    auto& stream = *static_cast<Stream*>(self);
    const auto count = static_cast<off_t>(stream.bytes.copy(static_cast<char*>(out), size, stream.position));
    stream.position += count;
    return count;
  }

  // The end itself is a valid target: with 100 bytes, 100 passes and the next Read returns 0,
  // which means end of file. 101 is refused, since copy() throws when it starts past the end.
  static off_t Seek(void* self, off_t offset, int whence) {
    auto& stream = *static_cast<Stream*>(self);
    if (whence == SEEK_CUR) offset += stream.position;
    if (whence == SEEK_END) offset += std::ssize(stream.bytes);
    if (offset < 0 || offset > std::ssize(stream.bytes)) return -1;
    return stream.position = offset;
  }

  std::string_view bytes;
  off_t position = 0;
  mpg123_handle* handle = mpg123_new(nullptr, nullptr);
};

Mp3Decoder::Mp3Decoder(std::string_view mp3) : stream_(std::make_unique<Stream>(mp3)) {
  mpg123_handle* handle = stream_->handle;
  mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
  mpg123_format_none(handle);
  mpg123_format(handle, kSampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
  mpg123_replace_reader_handle(handle, Stream::Read, Stream::Seek, nullptr);
  mpg123_open_handle(handle, stream_.get());
  // Asking for the format now keeps the first read from stopping to announce it.
  mpg123_getformat(handle, nullptr, nullptr, nullptr);
}

// A move hands over only the pointer, so the Stream address that mpg123 was given stays valid.
Mp3Decoder::Mp3Decoder(Mp3Decoder&&) noexcept = default;
Mp3Decoder& Mp3Decoder::operator=(Mp3Decoder&&) noexcept = default;
Mp3Decoder::~Mp3Decoder() = default;

// mpg123 answers a negative code when it has no length to give.
int64_t Mp3Decoder::length() const { return std::max<int64_t>(0, mpg123_length(stream_->handle)); }

size_t Mp3Decoder::Read(std::span<StereoSample> samples) {
  size_t bytes = 0;
  mpg123_read(stream_->handle, samples.data(), samples.size_bytes(), &bytes);
  return bytes / sizeof(StereoSample);
}

void Mp3Decoder::Rewind() { mpg123_seek(stream_->handle, 0, SEEK_SET); }

}  // namespace engine
