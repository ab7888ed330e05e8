#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/progress/level_red_info.h"
#include "framework/json/json_fields.h"

namespace game {

// One withdrawal option. Amounts are in fen.
struct RedGradeInfo {
  int cash = 0;
  bool enable = false;
  std::string desc;  // A badge on the option; empty for none.
  std::string tip;   // Said when a disabled option is chosen.
  std::string cid;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, cash, enable, desc, tip, cid); }
};

// The player's cash account as the server keeps it.
struct RedPlayerInfo {
  int cashHistory = 0;  // Everything ever received.
  int cash = 0;         // What can be withdrawn.
  bool hasWxAuth = false;
  std::vector<RedGradeInfo> grades;  // Ascending by amount once fetched.

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, cashHistory, cash, hasWxAuth, grades); }
};

// What opening one bag gave.
struct RedOpenInfo {
  std::string bagType;  // The bag's earn type, set here rather than read from the reply.
  int total = 0;        // The balance after the bag.
  int money = 0;
  int historyTotal = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, total, money, historyTotal); }
};

// One withdrawal request and how far it has got.
struct RedOrderInfo {
  static constexpr int kProcessing = 1;
  static constexpr int kFailed = 2;
  static constexpr int kPaid = 3;

  std::string oid;
  int money = 0;
  std::string createTime;  // Shown as sent.
  int state = 0;

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, oid, money, createTime, state); }
};

struct RedOrderInfos {
  std::optional<std::vector<RedOrderInfo>> orders;  // None when the reply had no list.

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, orders); }
};

}  // namespace game
