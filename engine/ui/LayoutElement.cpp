/*
 * Reads the values by which an object overrides the size a layout group gives it, or opts out of
 * layout.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/data/FieldReader.h"

namespace engine {

void LayoutElement::ReadFields(FieldReader& fields) {
  fields.Read("ignoreLayout", ignoreLayout);
  fields.Read("preferredWidth", preferredWidth);
  fields.Read("preferredHeight", preferredHeight);
  fields.Read("flexibleWidth", flexibleWidth);
  fields.Read("flexibleHeight", flexibleHeight);
}

}  // namespace engine
