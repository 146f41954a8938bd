// TEMPORARY link placeholder so that the game links while SlotMachines' real sources are being written.
// Whoever adds SlotMachines.cpp (defining onEnter/onExit) deletes this file.
#include "rewards/SlotMachines.h"

void SlotMachines::onEnter() { Node::onEnter(); }
void SlotMachines::onExit() { Node::onExit(); }
