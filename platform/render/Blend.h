/*
 * Gives drawing code one type for choosing normal or additive blending.
 */
#pragma once

enum class Blend { Normal, Add };
