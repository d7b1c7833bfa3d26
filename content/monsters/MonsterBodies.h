#pragma once
#include <memory>

#include "game/monsters/CamAttackPlayer.h"
#include "game/monsters/MonsterBody.h"

// The three monsters' bodies, each put together from one table of limbs (legs, torso, arms
// and hands, skull and jaw) on its own proportions, with what sets it apart:
// - Vesper: tall and thin, hooded in dark rags, tatters hanging from its long arms like
//   ragged wings and round its legs, a mouth of teeth under two red eyes;
// - Quillon: short and hunched, a fan of quills down its back, long clawed arms, a wide
//   mouth and four yellow eyes;
// - Ferrow: the tallest, gaunt and ribbed, four arms, a long neck and a horned skull with
//   pale blue eyes.
namespace content::monsters {

// One body per monster, made on first asking and shared by every one of it.
std::shared_ptr<const MonsterBody> BodyOf(CamAttackPlayer::NameMonster kind);

}  // namespace content::monsters
