// The ways a catalogue can fail a run, each carrying the message the user reads.
#pragma once

#include "db/connection.h"
#include "platform/file_io.h"

#include <stdexcept>

namespace bearing {

// The catalogue opened but cannot serve a search: its table or one of the
// seven grid columns is missing, or a column holds values that are neither
// text nor numbers. The message names the file and what is wrong.
class CatalogueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// No catalogue file in the folder the run searches; the message names the
// folder and what the user can do.
class MissingCatalogueError : public ConnectionError {
  public:
    using ConnectionError::ConnectionError;
};

// Another program's run held the catalogue for longer than the run would wait.
class CatalogueBusyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The guard found a file that is not a Jet 3 or Jet 4 database in either
// signature state and left it as it was. The message names the file, says
// what it is and what the user can do.
class NotACatalogueError : public FileError {
  public:
    using FileError::FileError;
};

} // namespace bearing
