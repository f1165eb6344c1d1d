#pragma once

#include <string>

#include "model/race.h"
#include "model/realm.h"
#include "model/sex.h"

struct creature_record;

const char* sex_name(Sex sex);
/// The race's name; empty for none.
const char* race_name(Race race);
/// The patron's name; empty for none.
const char* patron_name(const creature_record& creature);

const char* realm_description(Realm realm);

/// Race or races, form and sex: "純血種のエルフ(女性)".
std::string compose_race_form_title(const creature_record& creature);
/// Class and realms: "メイジ (生命, 仙術)".
std::string compose_realm_title(const creature_record& creature);
/// The name with the personality before it.
std::string compose_titled_name(const creature_record& creature);
