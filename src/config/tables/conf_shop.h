/*
 * Describes the shop's goods as nested records: memberships on one side, gift packs with their
 * lists of items on the other. ConfShop is the root, and reading it fills the rest through each
 * type's DescribeJson. OnlineConf copies the whole tree to try a server reply on, so these types
 * must stay plain copyable values.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/json/json_fields.h"

namespace game {

struct ConfVIP {
  std::string goodsID;
  std::string type;
  std::string info;
  std::string tag;
  float originPrice = 0;
  float discountPrice = 0;
  std::string basis;
  int count = 0;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, goodsID, type, info, tag, originPrice, discountPrice, basis, count);
  }
};

struct ConfItem {
  // An ItemType.
  int type = 0;
  int count = 0;

  void DescribeJson(JsonFields& json) {
    // The key is "gtype" while the member is `type`, so it cannot go through JSON_FIELDS as
    // `count` does.
    json.Field("gtype", type);
    JSON_FIELDS(json, count);
  }
};

struct ConfGift {
  std::string goodsID;
  std::string type;
  std::vector<ConfItem> rewards;
  std::string tag;
  float originPrice = 0;
  float discountPrice = 0;

  void DescribeJson(JsonFields& json) {
    JSON_FIELDS(json, goodsID, type, rewards, tag, originPrice, discountPrice);
  }
};

struct ConfItemPack {
  std::vector<ConfGift> listGiftDouble;
  std::vector<ConfGift> listGiftSingle;

  void DescribeJson(JsonFields& json) {
    // The key "combo" fills the double list, and "single" the other.
    json.Field("combo", listGiftDouble);
    json.Field("single", listGiftSingle);
  }
};

// What the shop sells. The server may retune it (OnlineConf::iap is this same object).
struct ConfShop {
  // Do not hold pointers or references to entries across an OnlineConf::Sync: one that succeeds
  // moves new lists in, even if the reply has no "iap".
  std::vector<ConfVIP> membership;
  ConfItemPack itemPack;

  void DescribeJson(JsonFields& json) {
    json.Field("membership", membership);
    json.Field("item_pack", itemPack);
  }
};

}  // namespace game
