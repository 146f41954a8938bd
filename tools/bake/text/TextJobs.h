#pragma once

#include "jobs/Plan.h"

namespace bake {

/// Copies files/** to the packaged assets and served/** to the content folder, as they are.
void planCopies(Plan& plan);

/// Merges the "key = text" lines of text/LANGUAGE/*.txt into language/LANGUAGE/strMap.xml.
void planStringTables(Plan& plan);

}  // namespace bake
