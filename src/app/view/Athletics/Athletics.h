#pragma once

#include "engine/core/Value.h"

/// The ways into the competitive modes. They work whether or not the hub is open: each checks its mode's unlock rule
/// and opening hours, fetches what the mode's screen needs, and opens it.
namespace sortie::Athletics {

void btnPVP();
/// The parameter is handed to the raid screen: {type} for a kind of part, or {path: "DropGuide", code}.
void btnRaider(const Value& param = {});
void btnCompeteStage();
void btnMunition();
void btnResourcePoint();

void btnOilField();
void btnResourceWar();
void btnWorldBoss();
void btnMilitaryBaseMain();
void btnSpyAction();
void btnBesiege();
void btnExpedition();
void btnBattlefield();

} // namespace sortie::Athletics
