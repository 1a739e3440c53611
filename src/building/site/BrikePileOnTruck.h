// A truck's load, which flies off brick by brick.
#pragma once

#include "building/site/BrikeSender.h"
#include "building/site/BrikeStack.h"

namespace yard {

class BrikePileOnTruck final : public BrikeStack, public IBinder {
public:
    /// Loads the layout's slots divided by `partRaio`.
    void Create(int partRaio);
    /// Starts sending whatever was loaded to the receiver's slots from `firstSlot` up.
    void DoSend(IBrikeRecver& recver, int firstSlot);
    /// True once every brick has left and landed.
    bool OnUpdate(float dt);
    void Release();

    SceneObject* GetGameObject() const override { return m_root.Get(); }
    SceneObject* GetMountPoint(std::string_view, std::string_view) override { return GetGameObject(); }
    C3DBindManager& bindMgr() override { return m_bindMgr; }

private:
    void _SendOne();

    C3DBindManager m_bindMgr{*this};
    BrikeSender m_brikeSender;
    IBrikeRecver* m_brikeRecver = nullptr;
    int _curToIdx = 0;
    float _holdSendTime = 0;
};

}  // namespace yard
