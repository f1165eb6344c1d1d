#pragma once

#include <string>

#include "model/object.h"

/// The abbreviations of an object's abilities: `all` of them, or only those beyond its kind, artifact and ego.
std::string abbreviate_object_flags(const object_record& object, bool japanese, bool all);

/// The inscription as it is shown: up to its "#", and on a fully known object with each "%" turned into abbreviations.
std::string expand_inscription(const object_record& object);
