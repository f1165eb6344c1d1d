#pragma once

#include "model/realm.h"
#include "model/tval.h"

/// The class of a realm's books. For `Realm::none` it is a class that no object has.
constexpr Tval book_tval(Realm realm) {
    return static_cast<Tval>(index_of(Tval::life_book) + index_of(realm) - index_of(Realm::life));
}

constexpr Realm realm_of_book(Tval tval) {
    return static_cast<Realm>(index_of(Realm::life) + index_of(tval) - index_of(Tval::life_book));
}
