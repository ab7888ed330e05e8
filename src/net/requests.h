#pragma once

// Every request class of the game server.
#include "net/requests/cash_bags.h"
#include "net/requests/login.h"
#include "net/requests/modes.h"
#include "net/requests/pastimes.h"
#include "net/requests/progress.h"
