#pragma once

class Node;

/// Sends one to three shooting stars across a full-screen node. Gives the seconds until the next ones are due.
float launchShootingStars(Node* sky);
