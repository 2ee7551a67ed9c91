// Reusable copies of one node template. Resting copies are parked, hidden, under a common
// parent; taking and returning a copy only re-parents it and flips its visibility.
#pragma once
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/Node.h"

namespace Tovrel {

class ObjectPool;

// The marker on every node a pool made.
class PoolObject : public engine::ComponentT<PoolObject> {
public:
    bool isInPool = false;
    ObjectPool* pool = nullptr;
    engine::AlphaGroup* alphaGroup = nullptr;
    size_t poolIndex = 0;  // its place in the pool's list, so a return finds it at once
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(alphaGroup); }
};

class ObjectPool {
public:
    enum class PoolBehaviour : int32_t { Node = 0, AlphaGroup = 1 };

    ObjectPool(engine::NodeTemplate objectTemplate, int initialSize, engine::Node* parent, PoolBehaviour poolBehaviour);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    static engine::Node* CreatePoolContainer(engine::Node* containerParent, const std::string& name);

    engine::Node* GetObject();
    engine::Node* GetObject(bool& instantiated);
    engine::Node* GetObject(engine::Node* parent);
    engine::Node* GetObject(engine::Node* parent, bool& instantiated);
    template <class T>
    T* GetObject() { return GetObject()->GetComponent<T>(); }
    template <class T>
    T* GetObject(bool& instantiated) { return GetObject(instantiated)->GetComponent<T>(); }
    template <class T>
    T* GetObject(engine::Node* parent) { return GetObject(parent)->GetComponent<T>(); }
    template <class T>
    T* GetObject(engine::Node* parent, bool& instantiated) { return GetObject(parent, instantiated)->GetComponent<T>(); }

    void ReturnObjectToPool(PoolObject* poolObject);
    static void ReturnObjectToPool(engine::Node* target);
    static void ReturnChildObjectsToPool(engine::Node* parent);
    void ReturnAllObjectsToPool();
    void DestroyAllObjects();

    // For tests and benchmarks.
    size_t size() const { return poolObjects.size(); }
    const std::vector<engine::WeakRef<PoolObject>>& objects() const { return poolObjects; }
    PoolBehaviour behaviour() const { return poolBehaviour; }

private:
    PoolObject* CreateObject();
    void Hide(PoolObject* po);
    void Show(PoolObject* po);

    engine::NodeTemplate objectTemplate;
    std::vector<engine::WeakRef<PoolObject>> poolObjects;
    engine::WeakRef<engine::Node> parent;
    PoolBehaviour poolBehaviour;
    // No node before this index rests: taking scans from here, so a board that takes a node
    // per cell costs one step per node instead of a scan of all it took before.
    size_t m_firstFree = 0;
};

}  // namespace Tovrel
