// The page the news page shows in place of the browser engine's own error page when the vendor's
// news cannot be loaded.
#pragma once

#include <QString>
#include <QUrl>

namespace bearing {

// Why a load failed, as far as the user can do something about it.
enum class LoadFailure {
    NoConnection, // no network, or the site did not answer
    NameNotFound, // the site's name could not be looked up: usually no network either
    Certificate,  // the site's certificate was refused
    Other,
};

// A page in Chinese saying what failed (the address, the reason and `code`, the engine's error
// number), that the page needs the network while the search does not, and how to try again: a
// link to `address`.
[[nodiscard]] QString newsOfflinePage(const QUrl& address, LoadFailure failure, int code);

} // namespace bearing
