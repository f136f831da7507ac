#pragma once

#include "data/loading/bundle_store.h"
#include "engine/scene/component.h"

// Loads the manifest and then every bundle that it lists into `store`, side by side as jobs of `host`, each after its
// dependencies. A bundle is stored under its plain name: "ui_3f9a.bundle" serves as "ui.bundle".
void LoadAllBundles(engine::Component& host, Corvane::Data::BundleStore& store, Corvane::Data::BundleFolder folder,
                    Corvane::Data::LoadProgress report);
