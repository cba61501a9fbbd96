#pragma once
// A component that turns accelerometer readings into changes of its owner.
// Its listener (ranked with the owner) switches the device's accelerometer on
// when it is made, and on again whenever a tilt component comes on stage; the
// last one to leave the stage (exit, removal or destruction) switches it off,
// so the sensor does not run for screens that no longer tilt. A reading is taken only while the component is
// enabled and when at least `changeInterval` seconds (reading time) have passed since the last one taken.
// Subclasses say what a taken reading does (onAccle), scaled by `magnification`.

#include "engine/events/Acceleration.h"
#include "widgets/PXComponent.h"

class AccleComponent : public PXComponent {
  public:
    static AccleComponent* create();
    static DynObject* createObject() { return create(); }
    static DynClassInfo _classInfo;
    static constexpr const char* kName = "AccleComponent";

    AccleComponent();
    DynClassInfo* getClassInfo() override { return &_classInfo; }
    engine::EventListener* createLis() override;
    void onEnter() override;
    void onExit() override;
    void onRemove() override;
    ~AccleComponent() override;

    /// Tilt components on stage now.
    static int onStageCount() { return s_onStage; }

    void setMagnification(float m) { magnification = m; }
    float getMagnification() const { return magnification; }
    /// Seconds between two readings taken; 0 takes every reading.
    void setChangeInterval(float seconds) { changeInterval = seconds; }
    float getChangeInterval() const { return changeInterval; }

    /// Filters the reading by the interval, then calls onAccle.
    void accleLis(const engine::Acceleration& reading);

  protected:
    /// What a taken reading does; nothing here.
    virtual void onAccle(const engine::Acceleration& reading);

    float magnification = 1;
    float changeInterval = 0;
    bool hasReading = false;
    double lastReadingTime = 0;

  private:
    void leaveStage();
    bool m_onStage = false;
    static int s_onStage;
};
