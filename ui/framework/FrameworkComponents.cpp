/*
 * Connects the panel framework to the engine and the kernel in one call. It gives the debug
 * console a way to toggle the interface cameras and the joystick a test for a pointer over the
 * interface, then enters the component types in the engine's registry. The types come from the
 * headers included here, so a new component needs both its include and a Register line.
 */
#include "ui/framework/FrameworkComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/input/QJoystick.h"
#include "ui/framework/animation/AnimatedUiElement.h"
#include "ui/framework/animation/HeartbeatAnimation.h"
#include "ui/framework/animation/LightEffect.h"
#include "ui/framework/animation/RotatingUiElement.h"
#include "ui/framework/animation/ToggleButton.h"
#include "ui/framework/gallery/WidgetGallery.h"
#include "ui/framework/graphics/ImagePpuModifier.h"
#include "ui/framework/graphics/RoundedImage.h"
#include "ui/framework/graphics/RoundedOutline.h"
#include "ui/framework/graphics/TiledTextureRawImage.h"
#include "ui/framework/graphics/UiOutline.h"
#include "ui/framework/panels/FrameworkPanels.h"
#include "ui/framework/panels/Ui.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/framework/safearea/SafeAreaIndicator.h"
#include "ui/framework/safearea/SafeAreaUiElement.h"
#include "ui/framework/widgets/AdIcon.h"
#include "ui/framework/widgets/ColoredUiElement.h"
#include "ui/framework/widgets/FpsMeter.h"
#include "ui/framework/widgets/LoadingUi.h"

void RegisterUiFrameworkComponents() {
  // Both hooks are passed as functions, so the console and the joystick call into the interface
  // through what is installed here.
  DebugConsole::SetInterfaceToggle(UiManagerBase::ToggleUiCameras);
  QJoystick::SetPointerOverInterfaceTest(Ui::IsPointerOverUIObject);
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Flash>();
  ComponentRegistry::Register<WaitOverlay>();
  ComponentRegistry::Register<FpsMeter>();
  // Its nested ClickHandler is not in this list: AnimatedUiElement adds that component itself at
  // run time.
  ComponentRegistry::Register<AnimatedUiElement>();
  ComponentRegistry::Register<HeartbeatAnimation>();
  ComponentRegistry::Register<LightEffect>();
  ComponentRegistry::Register<RotatingUiElement>();
  ComponentRegistry::Register<ToggleButton>();
  ComponentRegistry::Register<SafeAreaUiElement>();
  ComponentRegistry::Register<SafeAreaIndicator>();
  ComponentRegistry::Register<ColoredUiElement>();
  ComponentRegistry::Register<LoadingUi>();
  ComponentRegistry::Register<AdIcon>();
  ComponentRegistry::Register<ImagePpuModifier>();
  ComponentRegistry::Register<RoundedImage>();
  ComponentRegistry::Register<RoundedOutline>();
  ComponentRegistry::Register<TiledTextureRawImage>();
  ComponentRegistry::Register<UiOutline>();
  ComponentRegistry::Register<WidgetGallery>();
}
