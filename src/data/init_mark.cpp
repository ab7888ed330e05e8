#include "data/init_mark.h"

#include "engine/core/singleton.h"

namespace game {

InitMark& InitMark::Instance() { return engine::Singleton<InitMark>(); }

}  // namespace game
