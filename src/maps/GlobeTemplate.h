// The objects of one globe made from the edition's globe content: the map instance, the
// controller object with its tilting and spinning parts, the sphere's water, land and border
// lines, a disc over each small region that has a highlight, a touch area for each that has a
// collider, and the dark rim round the silhouette. Every globe of the run shares the content.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Object;
}
class GlobeContent;
class GlobeController;

class GlobeTemplate {
public:
    // The instance is named name under parent; its first child carries the controller.
    static GlobeController* Build(const std::shared_ptr<const GlobeContent>& content, const std::string& name, engine::Object* parent);
};
