/*
 * Shows the collected log as rows in a scroll list. Each frame takes in new lines and, if
 * something has changed, lays out the rows again; a stale flag gathers the reasons, such as new
 * lines, a switched filter or a save. The on/off setting lives outside the component, so it can be
 * set before a console exists and is picked up when one is created.
 */
#include "framework/util/console/log_console.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "framework/assets/assets_manager.h"
#include "framework/util/ui_event_listener.h"

namespace game {
namespace {

constexpr float kLineGap = 2;

struct Shared {
  Ref<LogConsole> console;
  bool showLog = true;
};

Color ColorOf(LogType type) {
  if (type == LogType::Warning) return Color::Hex(0xFFEB04);
  return type == LogType::Error || type == LogType::Exception ? Color::Hex(0xFF6A5C) : kWhite;
}

LogConsole& AddConsole() {
  const LayoutPtr layout = AssetsManager::Load<Layout>("Assets/Res/UI/Debug/LogConsole.ui");
  if (!layout) throw std::runtime_error("the log console's layout is missing");
  Node& root = Scene::Instance().root();
  Node* host = root.Find("Engine");
  Node& logger = layout->Instantiate(root);
  // It keeps the screen's size, whatever the host's is.
  if (host) logger.SetParent(*host, Keep::World);
  return logger.Require<LogConsole>();
}

}  // namespace

REGISTER_COMPONENT(LogConsole);

void LogConsole::Initialize(bool showLog) {
  if (!Instance()) Singleton<Shared>().console = AddConsole();
  SetShowLog(showLog);
}

LogConsole* LogConsole::Instance() {
  Ref<LogConsole>& console = Singleton<Shared>().console;
  const Node* logger = console ? nullptr : Scene::Instance().root().Find("Engine/Logger");
  // Finds a console that the scene already holds and remembers it. One added without an "Engine"
  // node is not on this path and is known through the stored reference alone.
  if (logger) console = logger->Get<LogConsole>();
  return console.get();
}

bool LogConsole::ShowLog() { return Singleton<Shared>().showLog; }

void LogConsole::SetShowLog(bool show) {
  Singleton<Shared>().showLog = show;
  if (LogConsole* console = Instance()) console->SetShown(show);
}

void LogConsole::SetShown(bool shown) {
  // There is no history before OnCreate, which calls this again once it has made one.
  if (history_) history_->collecting = shown;
  view_->SetActive(shown);
}

void LogConsole::OnCreate() {
  history_.emplace(Time::Instance().clock());
  SetShown(ShowLog());
  for (const Ref<Toggle>& filter : {toggleInfo_, toggleWarn_, toggleError_, toggleException_}) {
    filter->onValueChanged.Add(this, [this] { listIsStale_ = true; });
  }
  // The text at creation serves as the placeholder: a press clears the field while it still reads
  // so, and leaves anything else alone.
  UIEventListener::Get(gmCode_->node()).onDown.Add(this, [this, placeholder = gmCode_->text()] {
    if (gmCode_->text() == placeholder) gmCode_->SetText("");
  });
}

LogHistory& LogConsole::history() {
  if (!history_) throw std::logic_error("the console has not started");
  return *history_;
}

const std::deque<LogHistory::LogInfo>& LogConsole::messages() {
  // With |= the collecting happens even if the list is stale already; a short-circuiting || would
  // skip it.
  listIsStale_ |= history().Collect();
  return history().messages();
}

void LogConsole::SaveLog() {
  history().AppendTo(Engine::Instance().dataFolder() / "outLog.txt");
  listIsStale_ = true;
}

void LogConsole::OnUpdate() {
  listIsStale_ |= history().Collect();
  // The flag is cleared just when the list is running, so a change that comes earlier waits for
  // it.
  if (list_->running() && std::exchange(listIsStale_, false)) ListLines();
}

bool LogConsole::Passes(LogType type) const {
  switch (type) {
    case LogType::Log: return toggleInfo_->isOn();
    case LogType::Warning: return toggleWarn_->isOn();
    case LogType::Error: return toggleError_->isOn();
    case LogType::Exception: return toggleException_->isOn();
    // Asserts have no filter of their own and pass.
    case LogType::Assert: break;
  }
  return true;
}

void LogConsole::ListLines() {
  Node& content = *list_->content;
  int rows = 0;
  float contentHeight = 0;
  for (LogHistory::LogInfo& line : history().messages()) {
    if (!Passes(line.logType)) continue;
    if (rows == content.childCount()) Instantiate(*lineTemplate_, content);
    ShowLine(content.child(rows++), line, contentHeight);
    contentHeight += line.height + kLineGap;
  }
  for (; rows < content.childCount(); ++rows) content.child(rows).SetActive(false);
  content.sizeDelta.y = contentHeight;
  if (FollowNewLine) list_->SetNormalizedPosition(1, 0);
}

void LogConsole::ShowLine(Node& row, LogHistory::LogInfo& line, float top) {
  row.SetActive(true);
  Label& label = *row.GetInChildren<Label>();
  label.SetText(line.logString);
  label.color = ColorOf(line.logType);
  // A height of 0 means not yet measured. The text must be set first; the result is kept in the
  // history's line, so later layouts skip the measuring.
  if (line.height == 0) line.height = label.PreferredHeight() - label.node().sizeDelta.y;
  row.sizeDelta.y = line.height;
  row.anchoredPosition.y = -top;
}

// The names tie the layout's parts to the members, so a rename must be made on both sides.
void LogConsole::Describe(Fields& fields) {
  fields.Value("FollowNewLine", FollowNewLine);
  fields.Part("view", view_);
  fields.Part("toggle_info", toggleInfo_);
  fields.Part("toggle_warn", toggleWarn_);
  fields.Part("toggle_error", toggleError_);
  fields.Part("toggle_exception", toggleException_);
  fields.Part("gmCode", gmCode_);
  fields.Part("list", list_);
  fields.Part("lineTemplate", lineTemplate_);
}

}  // namespace game
