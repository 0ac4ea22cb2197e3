<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>McModifyUserDlg</name>
    <message>
        <source>Error: The admin new password(%1) != confirm password(%2)!</source>
        <translation>错误：admin新密码(%1)与确认密码(%2)不一致！</translation>
    </message>
    <message>
        <source>Error: The admin new password(%1) &gt; 48!</source>
        <translation>错误：admin新密码(%1)长度超过48！</translation>
    </message>
    <message>
        <source>Error: The guest new password(%1) != confirm password(%2)!</source>
        <translation>错误：guest新密码(%1)与确认密码(%2)不一致！</translation>
    </message>
    <message>
        <source>Error: The guest new password(%1) &gt; 48!</source>
        <translation>错误：guest新密码(%1)长度超过48！</translation>
    </message>
    <message>
        <source>Modify User PassWord</source>
        <translation>修改用户密码</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>guest</source>
        <translation>guest</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>McUserAuthSetDlg</name>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>guest</source>
        <translation>guest</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
