<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>RuvSS7BatchConfigCicGrp</name>
    <message>
        <source>Load Config...</source>
        <translation>加载配置...</translation>
    </message>
    <message>
        <source>Save Config...</source>
        <translation>保存配置...</translation>
    </message>
    <message>
        <source>Batch Config</source>
        <translation>批量配置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Detail&gt;&gt;&gt;</source>
        <translation>详细&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Reset circuit group success!</source>
        <translation>复位电路群成功！</translation>
    </message>
    <message>
        <source>Reset circuit group failure.Reason:</source>
        <translation>复位电路群失败。原因：</translation>
    </message>
    <message>
        <source>Block circuit group success!</source>
        <translation>闭塞电路群成功！</translation>
    </message>
    <message>
        <source>Block circuit group failure.Reason:</source>
        <translation>闭塞电路群失败。原因：</translation>
    </message>
    <message>
        <source>Unblock circuit group success!</source>
        <translation>解除闭塞电路群成功！</translation>
    </message>
    <message>
        <source>Unblock circuit group failure.Reason:</source>
        <translation>解除闭塞电路群失败。原因：</translation>
    </message>
    <message>
        <source>Batch Config CiC Groups</source>
        <translation>批量配置CIC群</translation>
    </message>
    <message>
        <source>BatchCic.ini</source>
        <translation>BatchCic.ini</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>*.ini;;*</source>
        <translation>*.ini;;*</translation>
    </message>
    <message>
        <source>open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MiB.</source>
        <translation>%1 大于1 MiB。</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text.</source>
        <translation>%1 不是UTF-8文本。</translation>
    </message>
    <message>
        <source>Open file Error...</source>
        <translation>打开文件错误...</translation>
    </message>
    <message>
        <source>Save file Error...</source>
        <translation>保存文件错误...</translation>
    </message>
    <message>
        <source>Error.Reason:Not Setup</source>
        <translation>错误。原因：未配置</translation>
    </message>
    <message>
        <source>No specified command type.</source>
        <translation>未指定命令类型。</translation>
    </message>
    <message>
        <source>Warning: the batch text is not saved or its results are shown. Close the window and discard them?</source>
        <translation>警告：批量配置文本尚未保存或显示着执行结果。关闭窗口并丢弃它们吗？</translation>
    </message>
    <message>
        <source>Error: line %1 breaks the batch format (every field a number of 0 to 255); nothing was run for it.</source>
        <translation>错误: 第%1行不符合批处理格式(每个字段须为0到255的数字); 该行未执行任何操作。</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget</name>
    <message>
        <source>CID</source>
        <translation>CID</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>N</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>B</source>
        <translation>板</translation>
    </message>
    <message>
        <source>S</source>
        <translation>中继</translation>
    </message>
    <message>
        <source>BC</source>
        <translation>BC</translation>
    </message>
    <message>
        <source>            DPC</source>
        <translation>            DPC</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>UP</translation>
    </message>
    <message>
        <source>TC</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>@SS7</source>
        <translation>@SS7</translation>
    </message>
    <message>
        <source>DPC</source>
        <translation>DPC</translation>
    </message>
    <message>
        <source> UP</source>
        <translation> UP</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>ISUP user</source>
        <translation>ISUP用户</translation>
    </message>
    <message>
        <source>TUP user</source>
        <translation>TUP用户</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>入局</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>出局</translation>
    </message>
    <message>
        <source>Bothway circuit</source>
        <translation>双向电路</translation>
    </message>
    <message>
        <source>CIC Controlled</source>
        <translation>CIC受控</translation>
    </message>
    <message>
        <source>CIC Controlling</source>
        <translation>CIC主控</translation>
    </message>
    <message>
        <source>CIC Control Req Unavailable</source>
        <translation>CIC连续性检验请求不可用</translation>
    </message>
    <message>
        <source>CIC Control Req Available</source>
        <translation>CIC连续性检验请求可用</translation>
    </message>
    <message>
        <source>Error: no free CIC group id from %1 up for every selected row !</source>
        <translation>错误: 从%1起没有足够的空闲CIC组号分配给所有选中的行 !</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackBatchCICGroupConfigWidget</name>
    <message>
        <source>CID: CIC Group ID</source>
        <translation>CID: CIC群号</translation>
    </message>
    <message>
        <source>SID: Stack ID</source>
        <translation>SID: 栈号</translation>
    </message>
    <message>
        <source>N:   RUV Node#</source>
        <translation>N:   RUV节点号</translation>
    </message>
    <message>
        <source>B:   TrunkBoard#</source>
        <translation>B:   中继板号</translation>
    </message>
    <message>
        <source>S:   Span#</source>
        <translation>S:   中继号</translation>
    </message>
    <message>
        <source>BC:  Base CIC</source>
        <translation>BC:  起始CIC</translation>
    </message>
    <message>
        <source>DPC: DPC</source>
        <translation>DPC: 目的信令点</translation>
    </message>
    <message>
        <source>UP:  User Part Type</source>
        <translation>UP:  用户部分类型</translation>
    </message>
    <message>
        <source>TC:  Circuit Control Type</source>
        <translation>TC:  电路控制类型</translation>
    </message>
    <message>
        <source>CR:  Continiuity Check</source>
        <translation>CR:  连续性检验</translation>
    </message>
    <message>
        <source>默认为1和31</source>
        <translation>默认为1和31</translation>
    </message>
    <message>
        <source>个别局点需设为0和32</source>
        <translation>个别局点需设为0和32</translation>
    </message>
    <message>
        <source>Batch Circuit Group Config</source>
        <translation>批量电路群配置</translation>
    </message>
    <message>
        <source>Show All Span</source>
        <translation>显示全部中继</translation>
    </message>
    <message>
        <source>Save Setting</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Start Timeslot:</source>
        <translation>起始时隙：</translation>
    </message>
    <message>
        <source>Timeslot Number:</source>
        <translation>时隙数：</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告: 确认执行此操作 ?</translation>
    </message>
    <message>
        <source>Error: delete CIC group [%1.%2] refused: it belongs to another stack or SS7 board !
</source>
        <translation>错误: 删除CIC组 [%1.%2] 被拒绝：它属于另一个栈或SS7板 !
</translation>
    </message>
    <message>
        <source>Error: delete CIC group [%1.%2] failure [%3]!
</source>
        <translation>错误: 删除CIC组 [%1.%2] 失败 [%3]!
</translation>
    </message>
    <message>
        <source>Error: set CIC group [%1.%2] refused: it names another stack !
</source>
        <translation>错误: 设置CIC组 [%1.%2] 被拒绝：它指定了另一个栈 !
</translation>
    </message>
    <message>
        <source>Error: set CIC group [%1.%2] failure [%3]!
</source>
        <translation>错误: 设置CIC组 [%1.%2] 失败 [%3]!
</translation>
    </message>
    <message>
        <source>Info: successful !</source>
        <translation>信息: 成功 !</translation>
    </message>
    <message>
        <source>Error: set CIC group [%1.%2] refused: another row holds its id !
</source>
        <translation>错误: 设置CIC组 [%1.%2] 被拒绝：另一行已使用该组号 !
</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackWatchAllCICGroupTableWidget</name>
    <message>
        <source>Span/ts</source>
        <translation>中继/时隙</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget</name>
    <message>
        <source>[%1] Virtual SpanBoard</source>
        <translation>[%1] 虚拟中继板</translation>
    </message>
    <message>
        <source>[%1] Trunk Interface Board</source>
        <translation>[%1] 中继接口板</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackWatchAllCICGroupWidget</name>
    <message>
        <source>Usable/Idle</source>
        <translation>可用/空闲</translation>
    </message>
    <message>
        <source>Local Block</source>
        <translation>本端闭塞</translation>
    </message>
    <message>
        <source>Remote Block</source>
        <translation>远端闭塞</translation>
    </message>
    <message>
        <source>Call In</source>
        <translation>呼入</translation>
    </message>
    <message>
        <source>Call Out</source>
        <translation>呼出</translation>
    </message>
    <message>
        <source>Hardware Block</source>
        <translation>硬件闭塞</translation>
    </message>
    <message>
        <source>Maintenance Block</source>
        <translation>维护闭塞</translation>
    </message>
    <message>
        <source>In Busy</source>
        <translation>入局忙</translation>
    </message>
    <message>
        <source>Out Busy</source>
        <translation>出局忙</translation>
    </message>
    <message>
        <source>Not Setup</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Board#</source>
        <translation>单板号</translation>
    </message>
    <message>
        <source>Span#</source>
        <translation>中继号</translation>
    </message>
    <message>
        <source>Time Slot</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>※</source>
        <translation>※</translation>
    </message>
    <message>
        <source>RHB</source>
        <translation>RHB</translation>
    </message>
    <message>
        <source>LHB</source>
        <translation>LHB</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>RMB</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>LMB</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>TRAN</source>
        <translation>TRAN</translation>
    </message>
    <message>
        <source>LU</source>
        <translation>LU</translation>
    </message>
    <message>
        <source>Circuit Remote Hardware Blocked</source>
        <translation>电路远端硬件闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Hardware Unblocked</source>
        <translation>电路远端硬件解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Hardware Blocked</source>
        <translation>电路本端硬件闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Hardware Unblocked</source>
        <translation>电路本端硬件解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Maintenance Blocked</source>
        <translation>电路远端维护闭塞</translation>
    </message>
    <message>
        <source>Circuit Remote Maintenance Unblocked</source>
        <translation>电路远端维护解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Maintenance Blocked</source>
        <translation>电路本端维护闭塞</translation>
    </message>
    <message>
        <source>Circuit Local Maintenance Unblocked</source>
        <translation>电路本端维护解除闭塞</translation>
    </message>
    <message>
        <source>Circuit Transient Existed</source>
        <translation>电路存在暂态</translation>
    </message>
    <message>
        <source>Circuit Transient Not Existed</source>
        <translation>电路不存在暂态</translation>
    </message>
    <message>
        <source>Circuit Locally UnequippedCIC Not Configged</source>
        <translation>电路本端未装备(CIC未配置)</translation>
    </message>
    <message>
        <source>Circuit Locally UnequippedCIC Configged</source>
        <translation>电路本端已装备(CIC已配置)</translation>
    </message>
    <message>
        <source>Call Processing Idle</source>
        <translation>呼叫处理空闲</translation>
    </message>
    <message>
        <source>Call Processing Incoming Busy</source>
        <translation>呼叫处理入局忙</translation>
    </message>
    <message>
        <source>Call Processing Outgoing Busy</source>
        <translation>呼叫处理出局忙</translation>
    </message>
    <message>
        <source>Watch All CIC Group</source>
        <translation>监视所有CIC群</translation>
    </message>
    <message>
        <source>Show All Span</source>
        <translation>显示全部中继</translation>
    </message>
    <message>
        <source>State Information</source>
        <translation>状态信息</translation>
    </message>
    <message>
        <source>Time Slot:</source>
        <translation>时隙：</translation>
    </message>
    <message>
        <source>Ts Num:</source>
        <translation>时隙数：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Status Description</source>
        <translation>状态描述</translation>
    </message>
    <message>
        <source>Error: failed to save the time slot range into %1!</source>
        <translation>错误：保存时隙范围到%1失败！</translation>
    </message>
</context>
</TS>