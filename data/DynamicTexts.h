#pragma once

#include <initializer_list>
#include <string>

#include "data/WLocalLizationAsset.h"
#include "foundation/localization/LocalizedTextSource.h"

// The current language's dynamic texts for code that has no configuration
// holder in hand: without one (tests, tools) a text is "" and the font the
// default, after an error line.
LocalizedText DynamicText(int id);
LocalizedTexts DynamicTexts(std::initializer_list<int> ids);
std::string CurrentLanguageFont();

// The name a city is shown by: its province, or its map name when the
// province holds the "no province" text (municipalities, regions). "" for
// an id past the map table, after an error line.
std::string CityDisplayName(int cityID);
