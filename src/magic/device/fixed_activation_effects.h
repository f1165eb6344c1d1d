#pragma once

#include "magic/device/activation_rows.h"

// The activations of fixed artifacts that take more than a line.

/// The artifacts' own table; false when the artifact has no row, and then nothing happens.
bool perform_fixed_artifact_activation(object_record& object);

void judge(ActivationUse& use);
void random_aura(ActivationUse& use);
void list_uniques(ActivationUse& use);
void fire_rockets(ActivationUse& use);
void reveal_secrets(ActivationUse& use);
void escape(ActivationUse& use);
void shake_blade(ActivationUse& use);
void go_fishing(ActivationUse& use);
void summon_hounds(ActivationUse& use);
void call_companions(ActivationUse& use);
void summon_octopus(ActivationUse& use);
