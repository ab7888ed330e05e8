/*
 * Holds the privacy policy as one HTML page with inline styles, compiled into the program, so
 * serving it reads no file.
 */
#include "sandbox/web/policy_page.h"

namespace sandbox {

std::string_view PolicyPage() {
  // The view points into a literal that lives as long as the program, so callers may keep it. The
  // page declares UTF-8, so this source must stay in that encoding.
  return R"(<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>四字格 隐私政策</title>
<style>
body { background: #F4EAD3; color: #3A2E2A; font-family: "LXGW WenKai", serif; max-width: 40em;
       margin: 2em auto; padding: 0 1em; line-height: 1.7; }
h1 { color: #C8402F; font-size: 1.6em; }
h2 { color: #35506B; font-size: 1.15em; margin-top: 1.6em; }
</style>
</head>
<body>
<h1>四字格 隐私政策</h1>
<p>四字格是一款在本机运行的成语填字游戏。本政策说明游戏在你的电脑上保存什么，以及什么都不会离开你的电脑。</p>
<h2>游戏保存的内容</h2>
<p>你的进度（关卡、元宝、提示、体力、伙伴、装扮、收集的成语与典故）和设置，都保存在游戏的数据文件夹里。
删除这个文件夹，游戏就会从头开始。</p>
<h2>服务器与账号</h2>
<p>游戏自带的本地服务器只在本机的回环地址上运行，它的记录也保存在数据文件夹中。游戏不连接任何外部的游戏服务器、
账号服务、广告网络或统计服务。</p>
<h2>统计与广告</h2>
<p>游戏记录的统计事件只写入数据文件夹中的文件，不会发送到任何地方。广告只是一张示意卡片，不收集任何信息。</p>
<h2>支付与红包</h2>
<p>游戏里的购买、红包与提现都是演示，不涉及真实的钱，也不需要你的支付信息。</p>
<h2>实名认证与微信</h2>
<p>实名认证和微信登录在这里只是演示，不会要求、保存或传送你的真实身份信息。</p>
</body>
</html>
)";
}

}  // namespace sandbox
