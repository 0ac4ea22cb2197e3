<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Warning: bad node type</source>
        <translation>警告：节点类型错误</translation>
    </message>
    <message>
        <source>Error:failed to removePixmapFromPixmapItem !</source>
        <translation>错误：删除图标失败！</translation>
    </message>
    <message>
        <source>Error:failed to removeLineFromLineItem !</source>
        <translation>错误：删除连线失败！</translation>
    </message>
    <message>
        <source>Warning：Confirm to do this?</source>
        <translation>警告：确定执行此操作吗？</translation>
    </message>
    <message>
        <source>Warning：Stop this PRD, all functions of this PRD will be disabled! Do you continue?</source>
        <translation>警告：停止此PRD，其全部功能将被禁用！是否继续？</translation>
    </message>
    <message>
        <source>Warning：Delete this PRD, all the config data with it will be lost forever! Do you continue?</source>
        <translation>警告：删除此PRD，其全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Info: Active PRD Success!</source>
        <translation>信息：激活PRD成功！</translation>
    </message>
    <message>
        <source>Info: Deactive PRD Success!</source>
        <translation>信息：去激活PRD成功！</translation>
    </message>
    <message>
        <source>Warning: Confirm to do this?</source>
        <translation>警告：确定执行此操作吗？</translation>
    </message>
    <message>
        <source>Warning: Stop this M3GC, all of functions of this M3GC will be disabled! Do you continue?</source>
        <translation>警告：停止此M3GC，其全部功能将被禁用！是否继续？</translation>
    </message>
    <message>
        <source>Warning: Delete this M3GC, all of the config data with it will be lost forever! Do you continue?</source>
        <translation>警告：删除此M3GC，其全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Info: Active M3GC success!</source>
        <translation>信息：激活M3GC成功！</translation>
    </message>
    <message>
        <source>Info: Deactive M3GC success!</source>
        <translation>信息：去激活M3GC成功！</translation>
    </message>
</context>
<context>
    <name>Ruv1000ContextMenu</name>
    <message>
        <source>Node Type:%1 Error!</source>
        <translation>节点类型:%1 错误！</translation>
    </message>
</context>
<context>
    <name>RuvDeviceListDialog</name>
    <message>
        <source>Info: active node:[%1] ip:[%2] success!
</source>
        <translation>信息：激活节点:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>Info: active prd:[%1] ip:[%2] success!
</source>
        <translation>信息：激活PRD:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>Info: active m3gc:[%1] ip:[%2] success!
</source>
        <translation>信息：激活M3GC:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>Info: deactive node:[%1] ip:[%2] success!
</source>
        <translation>信息：去激活节点:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>Info: deactive prd:[%1] ip:[%2] success!
</source>
        <translation>信息：去激活PRD:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>Info: deactive m3gc:[%1] ip:[%2] success!
</source>
        <translation>信息：去激活M3GC:[%1] IP:[%2]成功！
</translation>
    </message>
    <message>
        <source>RUV Device list</source>
        <translation>RUV设备列表</translation>
    </message>
    <message>
        <source>RUV Node List</source>
        <translation>RUV节点列表</translation>
    </message>
    <message>
        <source>PRD List</source>
        <translation>PRD列表</translation>
    </message>
    <message>
        <source>M3GC List</source>
        <translation>M3GC列表</translation>
    </message>
    <message>
        <source>No</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>图例说明</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active but link failed</source>
        <translation>已激活，链路故障</translation>
    </message>
    <message>
        <source>Active and link success</source>
        <translation>已激活，链路正常</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation>去激活(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>修改(&amp;M)</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Confirm to do this?</source>
        <translation>确定执行此操作吗？</translation>
    </message>
    <message>
        <source>node %1 [%2]</source>
        <translation>节点%1 [%2]</translation>
    </message>
    <message>
        <source>prd %1 [%2]</source>
        <translation>PRD %1 [%2]</translation>
    </message>
    <message>
        <source>m3gc %1 [%2]</source>
        <translation>M3GC %1 [%2]</translation>
    </message>
    <message>
        <source>Activated: %1</source>
        <translation>已激活：%1</translation>
    </message>
    <message>
        <source>Deactivated: %1</source>
        <translation>已去激活：%1</translation>
    </message>
    <message>
        <source>Error: not every unit chosen was activated!</source>
        <translation>错误：所选单元未全部激活！</translation>
    </message>
    <message>
        <source>Error: not every unit chosen was deactivated!</source>
        <translation>错误：所选单元未全部去激活！</translation>
    </message>
</context>
<context>
    <name>RuvM3gcContextMenu</name>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactive</source>
        <translation>去激活(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Error: active m3gc:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：激活M3GC:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: deactive m3gc:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：去激活M3GC:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: delete m3gc:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：删除M3GC:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
</context>
<context>
    <name>RuvM3gcInfoLoadDlg</name>
    <message>
        <source>Please Input M3GC Information...</source>
        <translation>请输入M3GC信息...</translation>
    </message>
    <message>
        <source>M3GC Information</source>
        <translation>M3GC信息</translation>
    </message>
    <message>
        <source>M3GC#:</source>
        <translation>M3GC号:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：IP地址无效！</translation>
    </message>
    <message>
        <source>Error:M3GC# %1 is already in use!</source>
        <translation>错误：M3GC号 %1 已被使用！</translation>
    </message>
</context>
<context>
    <name>RuvMcContextMenu</name>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
</context>
<context>
    <name>RuvNodeContextMenu</name>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Activate</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>Deacti&amp;vate</source>
        <translation>去激活(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Set N&amp;ode Parameter...</source>
        <translation>设置节点参数(&amp;O)...</translation>
    </message>
    <message>
        <source>Set Conn&amp;ectIP...</source>
        <translation>设置连接IP(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Upgrade Firmware...</source>
        <translation>升级固件(&amp;U)...</translation>
    </message>
    <message>
        <source>Re&amp;set Components...</source>
        <translation>复位部件(&amp;S)...</translation>
    </message>
    <message>
        <source>S&amp;top Boards...</source>
        <translation>停止单板(&amp;T)...</translation>
    </message>
    <message>
        <source>Net2 And &amp;Gateway Manage...</source>
        <translation>第二网口和网关管理(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Mother Board Config...</source>
        <translation>母板配置(&amp;M)...</translation>
    </message>
    <message>
        <source>DSP/&amp;XOIP Daughter Board Config...</source>
        <translation>DSP/XOIP子板配置(&amp;X)...</translation>
    </message>
    <message>
        <source>Tru&amp;nk Interface Daughter Board Config...</source>
        <translation>中继接口子板配置(&amp;N)...</translation>
    </message>
    <message>
        <source>PR&amp;I/SS7/SIP Signaling Board Config...</source>
        <translation>PRI/SS7/SIP信令板配置(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Fiber Interface Board Config...</source>
        <translation>光纤接口板配置(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Watch All Span Status...</source>
        <translation>监视所有中继状态(&amp;W)...</translation>
    </message>
    <message>
        <source>Wat&amp;ch All CIC Groups Status...</source>
        <translation>监视所有CIC群状态(&amp;C)...</translation>
    </message>
    <message>
        <source>Sc&amp;heme</source>
        <translation>方案(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;PRI(LoopBack)-E1</source>
        <translation>PRI(环回)-E1(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;RI-E1</source>
        <translation>PRI-E1(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;SS7(LoopBack)-E1</source>
        <translation>SS7(环回)-E1(&amp;S)</translation>
    </message>
    <message>
        <source>SS&amp;7-E1</source>
        <translation>SS7-E1(&amp;7)</translation>
    </message>
    <message>
        <source>&amp;Batch Circuit Group Config...</source>
        <translation>批量操作CIC群(&amp;B)...</translation>
    </message>
    <message>
        <source>GetTing ALL Borad Info</source>
        <translation>获取所有单板信息</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>Deacti&amp;ve</source>
        <translation>去激活(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Update Firmware...</source>
        <translation>更新固件(&amp;U)...</translation>
    </message>
    <message>
        <source>DSP/&amp;XOIP/PRI/SS7 Board Config...</source>
        <translation>DSP/XOIP/PRI/SS7单板配置(&amp;X)...</translation>
    </message>
    <message>
        <source>Watch All &amp;CIC Group Status...</source>
        <translation>监视所有CIC群状态(&amp;C)...</translation>
    </message>
    <message>
        <source>Warning：stop this ruv node, all functions of this node will be disabled! Do you continue ?</source>
        <translation>警告：停止此RUV节点，该节点全部功能将被禁用！是否继续？</translation>
    </message>
    <message>
        <source>Warning：delete this ruv node, all the configure data on it will be lost foreever! Do you continue ?</source>
        <translation>警告：删除此RUV节点，其上全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Warning：reset this RUV node, all connections with MC and and PRD will be lost and all commands to this RUV node will fail. The mother board, expand board and all daughter boards will be reset !Do you continue ?</source>
        <translation>警告：复位此RUV节点，与MC和PRD的所有连接将断开，发往此节点的所有命令都将失败。母板、扩展板及所有子板都将复位！是否继续？</translation>
    </message>
    <message>
        <source>Warning：Stop this RUV Node, all functions of this node will be disabled! Do you continue?</source>
        <translation>警告：停止此RUV节点，该节点全部功能将被禁用！是否继续？</translation>
    </message>
    <message>
        <source>Warning：Delete this RUV Node, all the config data on it will be lost forever! Do you continue?</source>
        <translation>警告：删除此RUV节点，其上全部配置数据将永久丢失！是否继续？</translation>
    </message>
    <message>
        <source>Warning: Reset this RUV Node, all connection with MC and PRD will be lost and all commands to this RUV Node will fail. The mother board, expand board and all daugther boards will be reset! Do you continue?</source>
        <translation>警告：复位此RUV节点，与MC和PRD的所有连接将断开，发往此节点的所有命令都将失败。母板、扩展板及所有子板都将复位！是否继续？</translation>
    </message>
    <message>
        <source>Error: active node:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：激活节点:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: deactive node:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：去激活节点:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: delete node:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：删除节点:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error:failed to removePixmapFromPixmapItem !</source>
        <translation>错误：删除图标失败！</translation>
    </message>
    <message>
        <source>Error:failed to removeLineFromLineItem !</source>
        <translation>错误：删除连线失败！</translation>
    </message>
    <message>
        <source>Error: reset failure [%1]!</source>
        <translation>错误：复位失败[%1]！</translation>
    </message>
    <message>
        <source>Info: reset success !</source>
        <translation>信息：复位成功！</translation>
    </message>
</context>
<context>
    <name>RuvNodeInfoLoadDlg</name>
    <message>
        <source>Please Input Node Information...</source>
        <translation>请输入节点信息...</translation>
    </message>
    <message>
        <source>RUV Node Information</source>
        <translation>RUV节点信息</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Connect Port:</source>
        <translation>连接端口:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：IP地址无效！</translation>
    </message>
    <message>
        <source>Error:RUV Node# %1 is already in use!</source>
        <translation>错误：RUV节点号 %1 已被使用！</translation>
    </message>
    <message>
        <source>Error:IP address %1 is already in use by RUV Node# %2!</source>
        <translation>错误：IP地址 %1 已被RUV节点号 %2 使用！</translation>
    </message>
</context>
<context>
    <name>RuvPrdContextMenu</name>
    <message>
        <source>&amp;Property</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactive</source>
        <translation>去激活(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Error: active prd:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：激活PRD:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: deactive prd:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：去激活PRD:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
    <message>
        <source>Error: delete prd:[%d] ip:[%s] failed [%1]!
</source>
        <translation>错误：删除PRD:[%d] IP:[%s]失败[%1]！
</translation>
    </message>
</context>
<context>
    <name>RuvPrdInfoLoadDlg</name>
    <message>
        <source>Please Input PRD Information...</source>
        <translation>请输入PRD信息...</translation>
    </message>
    <message>
        <source>PRD Information</source>
        <translation>PRD信息</translation>
    </message>
    <message>
        <source>PRD#:</source>
        <translation>PRD号:</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：IP地址无效！</translation>
    </message>
    <message>
        <source>Error:PRD# %1 is already in use!</source>
        <translation>错误：PRD号 %1 已被使用！</translation>
    </message>
</context>
<context>
    <name>RuvResWorkView</name>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>RUV Node </source>
        <translation>RUV节点 </translation>
    </message>
    <message>
        <source>PRD </source>
        <translation>PRD </translation>
    </message>
    <message>
        <source>M3GC </source>
        <translation>M3GC </translation>
    </message>
    <message>
        <source>[IP: </source>
        <translation>[IP: </translation>
    </message>
    <message>
        <source>,%1</source>
        <translation>,%1</translation>
    </message>
    <message>
        <source>Error add %1(%2)failure! for[%3]</source>
        <translation>错误：添加%1(%2)失败！原因[%3]</translation>
    </message>
    <message>
        <source>Error：delete RUV6000[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUV6000[%1]失败！设备可能处于激活状态</translation>
    </message>
    <message>
        <source>Error：delete RUV4000[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUV4000[%1]失败！设备可能处于激活状态</translation>
    </message>
    <message>
        <source>Error：delete RUV1000[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUV1000[%1]失败！设备可能处于激活状态</translation>
    </message>
    <message>
        <source>Error：delete RUV300[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUV300[%1]失败！设备可能处于激活状态</translation>
    </message>
    <message>
        <source>Error：delete RUVPRD[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUVPRD[%1]失败！设备可能处于激活状态</translation>
    </message>
    <message>
        <source>Error：delete RUVM3GC[%1]failure! Because Device may be activated</source>
        <translation>错误：删除RUVM3GC[%1]失败！设备可能处于激活状态</translation>
    </message>
    <message>
        <source>Warning:  Getting all board info! Do you continue?</source>
        <translation>警告：将获取所有单板信息！是否继续？</translation>
    </message>
    <message>
        <source>board debug flag</source>
        <translation>板调试标志</translation>
    </message>
    <message>
        <source>Net1 connect IP %1, port %2</source>
        <translation>Net1连接IP %1，端口 %2</translation>
    </message>
    <message>
        <source>Error: RUV Node# %1 was added at %2; not all of its connect port settings were made.</source>
        <translation>错误：RUV节点号 %1 已添加于 %2；其连接端口的设置未全部完成。</translation>
    </message>
</context>
</TS>
