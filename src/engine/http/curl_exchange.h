#pragma once

// Private to this folder: it is the one header that sees curl.

#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "engine/http/http_request.h"
#include "engine/http/http_transfer.h"

namespace engine {

struct CurlPool {
  CURLM* multi = nullptr;
  std::map<CURL*, CurlExchange*> running;
};

// A curl handle and all that it points at. It is in the pool from its creation until it ends.
class CurlExchange {
 public:
  struct Reply {
    bool done = false;
    HttpError error = HttpError::None;
    std::string errorText;
    int status = 0;
    std::optional<uint64_t> contentLength;
    uint64_t received = 0;
    std::string body;
  };

  CurlExchange(CurlPool& pool, HttpRequest request, const std::filesystem::path& caFile);
  ~CurlExchange();
  CurlExchange(const CurlExchange&) = delete;
  CurlExchange& operator=(const CurlExchange&) = delete;

  std::optional<std::string> Header(const std::string& name) const;
  void Finish(CURLcode result);
  void EndIfStalled();
  void End(HttpError error, std::string text);

  Reply reply;

 private:
  using Clock = std::chrono::steady_clock;

  static size_t OnBody(char* bytes, size_t, size_t count, void* self);
  void SetRoute(const std::filesystem::path& caFile);
  void SetMessage();
  void ReadStatus();
  void LeavePool();

  CurlPool* pool_;
  HttpRequest request_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headerLines_ = nullptr;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  uint64_t bytesMoved_ = 0;
  Clock::time_point lastMovement_ = Clock::now();
};

}  // namespace engine
