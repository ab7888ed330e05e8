#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Ordered, because the order of members is part of what the server and the save expect.
using Json = nlohmann::ordered_json;

// what() names the member at fault: "dress.purchase.Adorn.2: expected a whole number".
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& reason) : runtime_error(reason) {}
  // The same error, seen from the object or array that holds the value under `key`.
  JsonError Within(std::string_view key) const;

 private:
  bool hasPath_ = false;
};

// How a T is read and written. json_codecs.h has the usual kinds; specialise it for any other.
template <class T>
struct JsonCodec;

// A record's JSON members. The one list, in the order of writing, serves reading as well:
//
//   struct Offer {
//     std::string goodsID;
//     std::vector<Item> rewards;
//     ItemType type = ItemType::Energy;
//     int count = 1;
//     bool seen = false;  // Not listed, so neither read nor written.
//
//     void DescribeJson(JsonFields& json) {
//       JSON_FIELDS(json, goodsID, rewards);
//       json.Field("gtype", type);
//       JSON_FIELDS(json, count).AcceptNumericText();
//     }
//   };
//
// A derived record calls its base's DescribeJson where those members belong.
class JsonFields {
 public:
  // The key must outlive the list, as a literal does.
  template <class T>
  JsonFields& Field(std::string_view key, T& value) {
    latest_ = members_.size();
    Add(key, value);
    return *this;
  }

  // For JSON_FIELDS.
  template <class... T>
  JsonFields& Named(std::string_view names, T&... values) {
    latest_ = members_.size();
    (Add(TakeName(names), values), ...);
    return *this;
  }

  // These two apply to the members of the call before.
  // A whole number may also come as text, such as "12".
  JsonFields& AcceptNumericText();
  // Runs each time that one of them has been read.
  JsonFields& OnRead(const std::function<void()>& callback);

  void Read(const Json& object) const;
  void Write(Json& object) const;

 private:
  struct Member {
    std::string_view key;
    void* address;
    void (*read)(const Json&, void*);
    void (*write)(Json&, const void*);
    bool numericText = false;
    std::function<void()> onRead;
  };

  template <class T>
  void Add(std::string_view key, T& value) {
    members_.push_back(
        {key, &value, [](const Json& json, void* to) { JsonCodec<T>::Read(json, *static_cast<T*>(to)); },
         [](Json& json, const void* from) { JsonCodec<T>::Write(json, *static_cast<const T*>(from)); }});
  }
  static std::string_view TakeName(std::string_view& names);
  std::span<Member> latest() { return std::span(members_).subspan(latest_); }

  std::vector<Member> members_;
  size_t latest_ = 0;
};

}  // namespace game

// Lists members under their own names.
#define JSON_FIELDS(json, ...) (json).Named(#__VA_ARGS__, __VA_ARGS__)
