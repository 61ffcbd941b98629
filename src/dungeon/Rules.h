#pragma once

// What the source file of nearly any rule needs: the run, its entities, the helpers and the tables.
#include "base/Containers.h"
#include "base/Numeric.h"
#include "dungeon/PveLog.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/rules/GlobalInterfaceHelper.h"
#include "dungeon/rules/TargetSelector.h"
#include "dungeon/run/ClientEvents.h"
#include "dungeon/run/Pve.h"
#include "dungeon/save/ClassRegistry.h"
#include "dungeon/skills/SkillBase.h"
