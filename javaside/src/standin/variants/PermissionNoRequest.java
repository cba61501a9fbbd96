package standin.variants;

/**
 * Variant of PermissionJNI without requestRuntimePermissions, for the bridges' missing-method paths.
 * It has no natives: C++ creates one and hands it to the bridge's init.
 */
public class PermissionNoRequest {
    public PermissionNoRequest() {}
}
